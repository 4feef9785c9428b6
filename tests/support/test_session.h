#pragma once

#include <QtGlobal>

// The one place that sets up a session for the window's tests and benchmarks, before the
// application object exists: headless on Qt's offscreen platform unless a platform is
// chosen, in German regional settings (decimal comma).
inline void PrepareTestSession() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LC_ALL", "de_DE.UTF-8");
}
