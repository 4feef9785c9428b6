#pragma once

#include <QTest>

#include "platform/application.h"

// Runs a Qt Test class under the tool's own application object, headless unless a
// platform is chosen, in German regional settings (decimal comma).
template <class TestClass>
int RunQtTest(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LC_ALL", "de_DE.UTF-8");
    platform::TApplication application(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}
