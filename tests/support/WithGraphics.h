#pragma once
// A test fixture with the headless GL platform of a real window, made once for its suite:
//
//   class DrawTest : public testing_support::WithGraphics<testing_support::RuntimeFixture> {
//       void SetUp() override {
//           if (SkipWithoutGraphics()) GTEST_SKIP() << GraphicsMissing();
//           RuntimeFixture::SetUp();
//       }
//   };
#include "engine/platform/Platform.h"

#include <string>

namespace testing_support {

template <class Base>
class WithGraphics : public Base {
protected:
    static void SetUpTestSuite() { platform = engine::Platform::Create({.headless = true}).release(); }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }
    // A machine without a GL ES 3.0 context skips the drawing tests rather than fail them.
    static bool SkipWithoutGraphics() { return !platform->HasGraphics(); }
    static std::string GraphicsMissing() { return "no GL ES 3.0 context: " + platform->GraphicsDescription(); }

    static inline engine::Platform* platform = nullptr;
};

}  // namespace testing_support
