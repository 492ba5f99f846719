#include "linkopening.h"

#include "floatfault.h"

namespace scene {

TLinkOpening PlanLinkOpening(std::string_view text, const TViewLink& current) {
    TLinkOpening opening;
    opening.link = current;
    // An address with none of the view's keys is no link to a view.
    if (ViewParts(text).empty()) return opening;
    opening.link = ReadViewLink(text, current);
    // The faults depend on the texts alone, not on what the view holds, so a fresh view of the
    // picture's size answers for the real one.
    TViewState scratch;
    scratch.SetImageSize(kPictureSize, kPictureSize);
    TFieldTexts texts = opening.link.texts;
    try {
        texts.Y2 = SetY2(scratch, texts);
        opening.leaveBound = true;
        double alfa = 0, beta = 0;
        Setting(scratch, alfa, beta, texts);
        opening.setting = true;
        for (const TAxis axis : opening.link.runs) {
            const TMatrix4 step = StepMatrix(axis);
            for (int k = 0; k < RotationStepCount; ++k) TurnStep(scratch, step);
            ++opening.runs;
            opening.start = true;
        }
    } catch (const EFloatFault&) {
        // Nothing from the faulting step on.
    }
    return opening;
}

} // namespace scene
