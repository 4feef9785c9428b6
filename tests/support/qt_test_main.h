#pragma once

#include <QTest>

#include "platform/application.h"
#include "support/test_session.h"

// Runs a Qt Test class under the tool's own application object, in a test session.
template <class TestClass>
int RunQtTest(int argc, char** argv) {
    PrepareTestSession();
    platform::TApplication application(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}
