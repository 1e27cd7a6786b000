// The Qt tests need a QGuiApplication for fonts and painting; CTest runs them on the
// offscreen platform. Listing the tests needs none.

#include <memory>

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> app;
    if (!GTEST_FLAG_GET(list_tests))
        app = std::make_unique<QGuiApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
