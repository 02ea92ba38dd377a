#include <QGuiApplication>
#include <gtest/gtest.h>

// Pixmaps and icons need a QGuiApplication; listing the tests (at build time, perhaps with no
// display) needs none.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
