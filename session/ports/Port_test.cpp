/*
 * Checks the unbound failure and the scoped replacement of a port, using an interface of its own
 * so that no game port's binding is touched.
 */
#include "session/ports/Port.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "session/ports/testing/ScopedPort.h"

namespace {

struct IGreeter {
  static constexpr const char* kPortName = "Greeter";
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};

struct Greeter : IGreeter {
  explicit Greeter(std::string word) : word(std::move(word)) {}
  std::string Greet() override { return word; }
  std::string word;
};

TEST(Port, UseBeforeBindFailsNamingThePort) {
  // The binding is static and outlives a test, so it is cleared first.
  Ports::Port<IGreeter>::Unbind();
  try {
    Ports::Port<IGreeter>::Get();
    FAIL() << "an unbound port answered";
  } catch (const std::logic_error& error) {
    // Compares the whole text, so rewording the message in FailUnbound breaks this test.
    EXPECT_STREQ("port Greeter is used before it is bound", error.what());
  }
}

TEST(Port, ScopedFakePutsBackWhatWasBound) {
  Ports::Port<IGreeter>::Bind(std::make_shared<Greeter>("game"));
  {
    Ports::Testing::ScopedPort<IGreeter> fake(std::make_shared<Greeter>("fake"));
    EXPECT_EQ("fake", Ports::Port<IGreeter>::Get().Greet());
  }
  EXPECT_EQ("game", Ports::Port<IGreeter>::Get().Greet());
  // Second case: with nothing bound beforehand, the scope must leave the port unbound again, not
  // holding the fake.
  Ports::Port<IGreeter>::Unbind();
  { Ports::Testing::ScopedPort<IGreeter> fake(std::make_shared<Greeter>("fake")); }
  EXPECT_FALSE(Ports::Port<IGreeter>::IsBound());
}

}  // namespace
