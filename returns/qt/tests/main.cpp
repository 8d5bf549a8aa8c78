// GUI tests need the application object before the first widget.
#include <gtest/gtest.h>

#include "platform/qt/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    vq::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
