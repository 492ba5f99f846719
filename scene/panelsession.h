// The control panel without a windowing toolkit: the texts of its fields, the two viewing angles,
// the view state and the run stack, with one call for each thing a user can do. The web edition
// and the replay tool drive the program through it.
#pragma once

#include "lookaround.h"
#include "runrecord.h"
#include "runstack.h"
#include "scene.h"
#include "viewstate.h"

#include <string>
#include <string_view>

namespace scene {

class TPanelSession {
  public:
    // A white surface kPictureSize pixels square, the fields' initial texts, the angles 0. The
    // host's repaint shows View().Surface.
    explicit TPanelSession(TRunHost host);

    // The typed text of an edit field, by its control name ("EditA1" ... "EditY1"). False for
    // any other name, EditY2 included: that field takes no typing.
    bool SetField(std::string_view name, std::string text);
    const std::string* Field(std::string_view name) const;

    // The focus left EditX1, EditX2 or EditY1: recomputes the upper y bound and its text.
    bool LeaveBound();
    // The Setting button.
    bool Setting();
    bool Start(TAxis axis);
    void Tick();
    void AnswerFault();
    bool Exit() { return stack_.Exit(); }
    // The picture turned or zoomed to the view of the angles' and the window's texts in
    // `wanted` (TLookAround::Show); false when that view was not shown. Never opens the fault
    // box; nothing happens while it is open or after Exit.
    bool Look(const TFieldTexts& wanted);
    // Lines up to the edge on or off (TViewState::EdgeLines); the picture is drawn again by the
    // new rule where its memory allows (TLookAround::Redraw). False, with nothing changed, while
    // the fault box is open, after Exit, and when the switch already stood so.
    bool SetEdgeLines(bool on);
    // The view back to the angles and window of the Setting that last cleared the picture
    // (TSettingView), the picture drawn again in it as Look draws it: the picture of that
    // Setting and the runs since. False, with nothing changed, before any Setting and where
    // Look would refuse that view.
    bool ResetView();
    const TSettingView& SettingView() const { return settingView_; }
    // What the picture draws besides the traced lines, for the segment turning about `axis`
    // (SetFigures in surfacedrawing.h), drawn again at once in the view of the fields' texts
    // where it can be, else repainted as it is. Ignored while the fault box is open and after
    // Exit.
    bool SetFigures(const TFigureSwitches& switches, TAxis axis);
    // Where a gesture's views are worked out.
    TLookAround& LookAround() { return look_; }

    const TViewState& View() const { return view_; }
    TViewState& View() { return view_; }
    double Alfa() const { return alfa_; }
    double Beta() const { return beta_; }
    const TFieldTexts& Texts() const { return texts_; }
    const TRunStack& Stack() const { return stack_; }
    // The runs since the last Setting, for the view's link.
    const std::vector<TAxis>& Runs() const { return record_.Runs(); }

  private:
    TRunHost host_;
    TViewState view_;
    double alfa_ = 0;
    double beta_ = 0;
    TFieldTexts texts_;
    TSettingView settingView_;
    TRunStack stack_;
    TRunRecord record_;
    TLookAround look_;
};

} // namespace scene
