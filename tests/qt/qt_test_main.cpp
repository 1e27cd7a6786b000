// The Qt tests need an application for fonts, painting and widgets; CTest runs them on the
// offscreen platform. Listing the tests needs none.

#include <memory>

#include <QApplication>

#include <gtest/gtest.h>

#include "qt/runtime_folder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        velmora::qt::ensureRuntimeFolder();
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
