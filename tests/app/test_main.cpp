#include "app/application_setup.h"

#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for the whole binary, set up as the program sets up its own. Listing the tests
// (at build time, where there may be no display) needs none.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    torebika::prepare_application(app);
    return RUN_ALL_TESTS();
}
