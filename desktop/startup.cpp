#include "startup.h"

#include "accessibility.h"
#include "controlpanel.h"
#include "decimalhint.h"
#include "draw3d.h"
#include "edgelines.h"
#include "guidewindow.h"
#include "language.h"
#include "mainwindowrule.h"
#include "onscreenrule.h"
#include "picturefullscreen.h"
#include "picturelook.h"
#include "picturemenu.h"
#include "surfacewindow.h"
#include "translations.h"

void CreateWindows() {
    UseCharacterFaces(TTranslations::Loaded());
    new TControl_Panel();
    if (Draw3D != nullptr) {
        new TMainWindowRule(Draw3D);
        auto* menu = new TPictureMenu(Draw3D, Control_Panel);
        auto* look = new TPictureLook(Draw3D, Control_Panel);
        auto* fullScreen = new TPictureFullScreen(Draw3D);
        menu->AddViewEntries({look->ResetAction(), fullScreen->Action()});
        menu->AddHelpEntries({NewHelpAction(Draw3D), NewAboutAction(Draw3D)});
        new TLineNotice(Draw3D);
        new TOnScreenRule(Draw3D);
        FollowAxisWithFigures(Control_Panel);
    }
    new TOnScreenRule(Control_Panel);
    Control_Panel->show();
    DescribeForScreenReaders();
    HintDecimalCommas(Control_Panel);
}

void DestroyWindows() {
    delete Control_Panel;
    Control_Panel = nullptr;
    delete Draw3D;
}
