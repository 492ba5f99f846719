#include "panellink.h"

#include "controlpanel.h"
#include "draw3d.h"
#include "edgelines.h"
#include "linkopening.h"
#include "surfacedrawing.h"
#include "surfacewindow.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <vector>

std::string PanelLink(const TControl_Panel& panel) {
    scene::TViewLink link;
    link.texts = panel.FieldTexts();
    link.axis = panel.CheckedAxis();
    link.edgeLines = Draw3D != nullptr && Draw3D->EdgeLines;
    if (Draw3D != nullptr) link.show = Draw3D->Figures.shown;
    link.runs = panel.Runs();
    // The pace of the runs; a link without any stays as short as it was.
    if (!link.runs.empty()) link.speed = panel.TrackBar1->value();
    return scene::WriteViewLink(link);
}

void OpenPanelLink(TControl_Panel& panel, std::string_view text) {
    scene::TViewLink current;
    current.texts = panel.FieldTexts();
    current.axis = panel.CheckedAxis();
    current.edgeLines = Draw3D != nullptr && Draw3D->EdgeLines;
    if (Draw3D != nullptr) current.show = Draw3D->Figures.shown;
    scene::TLinkOpening opening = scene::PlanLinkOpening(text, current);
    // The fields the user types into, by their names in the panel table.
    for (const scene::TPanelControl& control : scene::kPanelControls) {
        if (control.kind != scene::TControlKind::Edit || !control.enabled) continue;
        auto* field = panel.findChild<QLineEdit*>(QString::fromLatin1(control.name));
        const QString wanted =
            QString::fromStdString(*scene::FieldText(opening.link.texts, control.name));
        if (field->text() == wanted) continue;
        field->setText(wanted);
        // From its start, as a field shows a text set from outside: a minus sign stays in view.
        field->setCursorPosition(0);
    }
    QRadioButton* const radios[] = {panel.RadioRotX, panel.RadioRotY, panel.RadioRotZ};
    radios[static_cast<int>(opening.link.axis)]->setChecked(true);
    // Before Setting, which then draws by the link's rule.
    if (Draw3D != nullptr) SetEdgeLines(*Draw3D, opening.link.edgeLines);
    if (Draw3D != nullptr) {
        scene::SetFigures(*Draw3D, opening.link.show, opening.link.axis);
        if (TSurfaceWindow* window = SurfaceWindow(Draw3D)) window->ShowSwitches(opening.link.show);
    }
    if (opening.leaveBound) panel.SetY2(panel.EditX1);
    if (opening.link.speed != 0) panel.TrackBar1->setValue(opening.link.speed);
    if (opening.setting) panel.SettingCP(panel.Button1);
    if (opening.runs > 0) {
        const std::vector<scene::TAxis> runs(opening.link.runs.begin(),
                                             opening.link.runs.begin() + opening.runs);
        QMetaObject::invokeMethod(
            &panel, [&panel, runs] { panel.MakeRuns(runs); }, Qt::QueuedConnection);
    }
}
