#include "lookaround.h"

#include "floatfault.h"
#include "numbertext.h"
#include "surfacedrawing.h"

#include <cmath>
#include <utility>

namespace scene {

namespace {

// The texts with the angles (alfa, beta): the horizontal one brought into [0, 360), so that
// turning round and round keeps a short text; the vertical one held to [-90, 90], beyond which
// the scene would stand on its head.
TFieldTexts WithAngles(TFieldTexts texts, double alfa, double beta) {
    alfa = std::fmod(alfa, 360.0);
    if (alfa < 0) alfa += 360.0;
    texts.Alfa = FormatTwoDecimals(alfa);
    texts.Beta = FormatTwoDecimals(std::fmax(-90.0, std::fmin(90.0, beta)));
    return texts;
}

bool FitsField(const std::string& text) {
    return text.size() <= static_cast<std::size_t>(kNumberFieldLength);
}

// Whether every bound of the window shows whole in its field; a field scrolled to its start
// would show "-1096" for "-109649.12".
bool BoundsShow(const TFieldTexts& texts) {
    for (const TFieldOfView& field : kViewFields) {
        if (field.text == &TFieldTexts::Alfa || field.text == &TFieldTexts::Beta) continue;
        if (!FitsFieldWidth(PanelControl(field.name), texts.*field.text)) return false;
    }
    return true;
}

} // namespace

double ZoomFactor(double notches) {
    const double step = notches >= 0 ? kZoomIn : kZoomOut;
    const double count = std::fabs(notches);
    // Whole notches multiply, which every edition's arithmetic does alike; only a touchpad's
    // parts of a notch need the library's pow.
    if (count != std::floor(count) || count > 64) return std::pow(step, count);
    double factor = 1;
    for (int k = 0; k < static_cast<int>(count); ++k) factor *= step;
    return factor;
}

TLookAround::TLookAround() {
    trial_.SetImageSize(kPictureSize, kPictureSize);
}

bool TLookAround::Show(TViewState& view, double& alfa, double& beta, TFieldTexts& texts,
                       const TFieldTexts& wanted) {
    for (const TFieldOfView& field : kViewFields) {
        if (!FitsField(wanted.*field.text)) return false;
    }
    TPictureView numbers;
    try {
        // As Setting reads them.
        numbers = {FieldToNumber(wanted.Alfa), FieldToNumber(wanted.Beta),
                   FieldToNumber(wanted.X1),   FieldToNumber(wanted.X2),
                   FieldToNumber(wanted.Y1),   FieldToNumber(wanted.Y2)};
    } catch (const EFloatFault&) {
        return false;
    }
    if (!DrawTrial(view, numbers)) return false;
    TakeTrial(view);
    alfa = numbers.alfa;
    beta = numbers.beta;
    for (const TFieldOfView& field : kViewFields) texts.*field.text = wanted.*field.text;
    return true;
}

bool TLookAround::Redraw(TViewState& view) {
    if (!DrawTrial(view, view.Drawn.View())) return false;
    TakeTrial(view);
    return true;
}

bool DrawRemembered(TViewState& target, const TViewState& view, const TPictureView& numbers) {
    if (!view.Drawn.Begun() || !view.Drawn.Complete()) return false;
    if (target.Surface.Width() != view.Surface.Width() ||
        target.Surface.Height() != view.Surface.Height()) {
        target.SetImageSize(view.Surface.Width(), view.Surface.Height());
    }
    target.EdgeLines = view.EdgeLines;
    try {
        target.X1 = numbers.x1;
        target.X2 = numbers.x2;
        target.Y1 = numbers.y1;
        target.Y2 = numbers.y2;
        DrawBackground(target, numbers.alfa, numbers.beta);
        TVector4 P, Q;
        for (std::size_t k = 0; k < view.Drawn.Count(); ++k) {
            view.Drawn.Segment(k, P, Q);
            if (view.Drawn.IsSecond(k)) {
                // The second family's lines are remembered, and shown while switched on.
                if (!view.Figures.shown.second) continue;
                target.DrawSegment(P, Q, kSecondColour.red, kSecondColour.green,
                                   kSecondColour.blue);
            } else {
                target.DrawSegment(P, Q, 255, 0, 0);
            }
        }
        target.Figures = view.Figures;
        DrawFiguresOnTop(target);
    } catch (const EFloatFault&) {
        return false;
    }
    return true;
}

bool TLookAround::DrawTrial(const TViewState& view, const TPictureView& numbers) {
    return DrawRemembered(trial_, view, numbers);
}

void TLookAround::TakeTrial(TViewState& view) {
    // The new view replaces the old one as a whole, but for what it only carries on: A and B,
    // where a run goes on, are the run's own, and the memory of the segments drawn stays, with
    // the view now drawn in. The old view becomes the next trial, its surface reused.
    trial_.A = view.A;
    trial_.B = view.B;
    const TPictureView shown = trial_.Drawn.View();
    std::swap(trial_.Drawn, view.Drawn);
    std::swap(view, trial_);
    view.Drawn.DrawnAgain(shown);
}

std::vector<TFieldTexts> TLookAround::KeyTurns(const TFieldTexts& texts, double right,
                                               double down) {
    double alfa = 0, beta = 0;
    try {
        alfa = FieldToNumber(texts.Alfa);
        beta = FieldToNumber(texts.Beta);
    } catch (const EFloatFault&) {
        return {};
    }
    // Dragging the scene to the right brings the viewer round the other way; dragging it down
    // shows it from higher up.
    const double further = 0.01;
    const double pastRight = right + std::copysign(right == 0 ? 0 : further, right);
    const double pastDown = down + std::copysign(down == 0 ? 0 : further, down);
    return {WithAngles(texts, alfa - right, beta + down),
            WithAngles(texts, alfa - pastRight, beta + pastDown)};
}

std::optional<TFieldTexts> TLookAround::Zoomed(const TFieldTexts& texts, double factor,
                                               double column, double row) {
    TFieldTexts zoomed = texts;
    try {
        // In the core's extended arithmetic, so that both editions make the same texts; a
        // window beyond the double range is an overflow, which leaves the window as it was.
        const fp::Ext x1 = FieldToNumber(texts.X1), x2 = FieldToNumber(texts.X2);
        const fp::Ext y1 = FieldToNumber(texts.Y1), y2 = FieldToNumber(texts.Y2);
        const fp::Ext size = kPictureSize;
        // The world point under (column, row) stays where it is.
        const fp::Ext x = x1 + fp::Div(fp::Ext{column}, size) * (x2 - x1);
        const fp::Ext y = y2 - fp::Div(fp::Ext{row}, size) * (y2 - y1);
        const double left = fp::Store(x + (x1 - x) * fp::Ext{factor});
        const double right = fp::Store(x + (x2 - x) * fp::Ext{factor});
        const double bottom = fp::Store(y + (y1 - y) * fp::Ext{factor});
        zoomed.X1 = FormatTwoDecimals(left);
        zoomed.X2 = FormatTwoDecimals(right);
        zoomed.Y1 = FormatTwoDecimals(bottom);
        if (!FitsField(zoomed.X1) || !FitsField(zoomed.X2) || !FitsField(zoomed.Y1)) {
            return std::nullopt;
        }
        // Two decimals hold no smaller step: the window stays.
        if (zoomed.X1 == texts.X1 && zoomed.X2 == texts.X2 && zoomed.Y1 == texts.Y1) {
            return std::nullopt;
        }
        zoomed.Y2 = SetY2(trial_, zoomed);
        // Zooming out stops while the fields still show the whole window. Zooming in only brings
        // the bounds closer to a point inside the window, so it goes on from a window the user
        // typed wider than the fields.
        if (factor > 1 && !BoundsShow(zoomed)) return std::nullopt;
    } catch (const EFloatFault&) {
        return std::nullopt;
    }
    return zoomed;
}

void TLookAround::Press(const TFieldTexts& texts, double x, double y) {
    dragging_ = false;
    try {
        pressAlfa_ = FieldToNumber(texts.Alfa);
        pressBeta_ = FieldToNumber(texts.Beta);
    } catch (const EFloatFault&) {
        return;
    }
    pressX_ = x;
    pressY_ = y;
    dragging_ = true;
}

std::optional<TFieldTexts> TLookAround::DragTo(const TFieldTexts& texts, double x, double y) const {
    if (!dragging_) return std::nullopt;
    return WithAngles(texts, pressAlfa_ - (x - pressX_) * kDegreesPerPixel,
                      pressBeta_ + (y - pressY_) * kDegreesPerPixel);
}

} // namespace scene
