#include "startup.h"

#include "accessibility.h"
#include "controlpanel.h"
#include "decimalhint.h"
#include "draw3d.h"
#include "mainwindowrule.h"
#include "onscreenrule.h"
#include "picturelook.h"
#include "picturemenu.h"
#include "surfacewindow.h"

void CreateWindows() {
    new TControl_Panel();
    if (Draw3D != nullptr) {
        new TMainWindowRule(Draw3D);
        new TPictureMenu(Draw3D, Control_Panel);
        new TPictureLook(Draw3D, Control_Panel);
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
