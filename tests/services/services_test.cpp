#include "services/services.h"

#include "support/engine_test.h"

namespace {

struct Greeter {
    virtual ~Greeter() = default;
};

using ServicesTest = EngineTest;

// A fake that one app was given, with whatever it captured, is gone when the next app starts.
TEST_F(ServicesTest, EachAppStartProvidesItsOwn) {
    auto fake = std::make_shared<Greeter>();
    const std::weak_ptr<Greeter> given = fake;
    Services::Provide<Greeter>(std::move(fake));
    EXPECT_EQ(&Services::Get<Greeter>(), given.lock().get());
    Restart();
    EXPECT_TRUE(given.expired());
    EXPECT_THROW(Services::Get<Greeter>(), std::logic_error);
}

}  // namespace
