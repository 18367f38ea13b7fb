#pragma once

#include <orvane/application/application.h>

#include <QTest>

// Like QTEST_MAIN, but with the library's application object, for tests that rely on
// what its constructor sets up (posted tasks, the QML bridge).
#define ORVANE_APPLICATION_TEST_MAIN(TestObject) \
    int main(int argc, char** argv)              \
    {                                            \
        orvane::Application app(argc, argv);     \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject test;                         \
        return QTest::qExec(&test, argc, argv);  \
    }
