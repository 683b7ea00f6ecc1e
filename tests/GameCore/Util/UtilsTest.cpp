/*
 * Exercises the Utils helpers that read numbers and booleans, shorten money, judge email
 * addresses, fill and place nodes, and probe for a connection. The text rules run from tables of
 * input and expected result, while the screen test needs a TestWorld for its nodes. The connection
 * tests start a small server on its own thread with a fixed reply, point the probe at its address
 * and check the verdict. The server has to come first, because its port is not known until it is
 * bound.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Util/Utils.h"
#include "platform/Node.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

using Core::Util::Utils;

namespace {

TEST(UtilsReaders, GetLongTrimsAndGivesZeroOnAnythingElse) {
  // Blanks around a number are dropped but not inside it, and a single sign may lead. A value
  // outside the 64-bit range gives 0, not the nearest limit.
  const std::vector<std::pair<const char*, int64_t>> cases = {
      {"1234", 1234},
      {"  1234 ", 1234},
      {"\t-77\n", -77},
      {"+5", 5},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", 0},  // one past the largest
      {"12a", 0},
      {"", 0},
      {"   ", 0},
      {"1 2", 0},
      {"0x10", 0},
      {"1.5", 0},
      {"--1", 0},
      {"+-1", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Utils::GetLong(text), value) << text;
}

TEST(UtilsReaders, IntFloatDoubleAndBool) {
  EXPECT_FLOAT_EQ(Utils::GetFloat(" 2.5 "), 2.5f);
  EXPECT_FLOAT_EQ(Utils::GetFloat("-0.25"), -0.25f);
  EXPECT_EQ(Utils::GetFloat("x5"), 0.f);
  EXPECT_EQ(Utils::GetFloat("1e39"), 0.f);  // beyond single precision
  EXPECT_EQ(Utils::GetFloat("nan"), 0.f);
  EXPECT_TRUE(Utils::IsFloat("3"));
  EXPECT_FALSE(Utils::IsFloat("3,5"));

  EXPECT_EQ(Utils::GetInt(" 2147483647"), INT_MAX);
  EXPECT_EQ(Utils::GetInt("2147483648"), 0);
  EXPECT_TRUE(Utils::IsInt("-2147483648"));
  EXPECT_FALSE(Utils::IsInt("2147483648"));

  // 1e39 is too large for a float, whose limit is about 3.4e38, but fits a double; 1e400 is beyond
  // both.
  EXPECT_DOUBLE_EQ(Utils::GetDouble("1e39"), 1e39);
  EXPECT_FALSE(Utils::IsDouble("1e400"));

  EXPECT_TRUE(Utils::IsBool(" TRUE "));
  EXPECT_FALSE(Utils::IsBool("false"));
  EXPECT_FALSE(Utils::IsBool("yes"));
  // Starts as true so that the false read below proves the call wrote it. IsBool answers whether
  // the text means true, while TryParseBool returns whether it could be read at all.
  bool value = true;
  EXPECT_TRUE(Utils::TryParseBool("fAlSe", value));
  EXPECT_FALSE(value);
  EXPECT_FALSE(Utils::TryParseBool("1", value));
}

// Both unit limits are exclusive: 10000 and 1000000 stay plain, and one more brings the unit.
// About seven significant digits survive, so 12345678 becomes 12.34568 M. Negative amounts stay
// plain.
TEST(UtilsMoney, GiftFormWithSpacedUnitAboveTenThousand) {
  const std::vector<std::pair<int, const char*>> cases = {
      {9999, "9999"},          {10000, "10000"},     {10001, "10.001 K"},      {12345, "12.345 K"},
      {15000, "15 K"},         {100010, "100.01 K"}, {999999, "999.999 K"},    {1000000, "1000000"},
      {1000001, "1.000001 M"}, {1500000, "1.5 M"},   {12345678, "12.34568 M"}, {-20000, "-20000"},
      {INT_MAX, "2147.484 M"},
  };
  for (const auto& [money, text] : cases) EXPECT_EQ(Utils::ConvertMoney(money), text) << money;
}

// The accepted top labels here have two to four letters, and a host made of numbers needs four
// parts of at most three digits.
TEST(UtilsEmail, FollowsTheAddressRule) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"player@example.com", true},
      {"first.last@mail.example.vn", true},
      {"a!#$%&'*+-/=?^_`{|}~@x.io", true},
      {"user@my_host-1.info", true},
      {"user@10.0.0.1", true},
      {"user@example.c", false},       // top label too short
      {"user@example.museum", false},  // top label too long
      {"user@example.c0m", false},
      {"user@localhost", false},
      {"user@1234.0.0.1", false},
      {"user@10.0.0", false},
      {".user@example.com", false},
      {"us..er@example.com", false},
      {"user.@example.com", false},
      {"user@@example.com", false},
      {"user@exa..mple.com", false},
      {"@example.com", false},
      {"user example@x.com", false},
      {"", false},
  };
  for (const auto& [email, valid] : cases) EXPECT_EQ(Utils::IsValidEmail(email), valid) << email;
}

TEST(UtilsScreen, CaptionCopyAndRandom) {
  TestWorld world;
  platform::Node* button = nullptr;
  platform::Node* bare = nullptr;
  platform::Node* parent = nullptr;
  world.Build([&](platform::Node* root) {
    button = root->AddChild("Button");
    button->AddChild("Caption")->AddComponent<platform::Label>();
    bare = root->AddChild("Bare");
    bare->AddChild("NoLabel");
    parent = root->AddChild("Parent");
    // The parent is moved and turned so that a point wrongly taken as local to it would not come
    // out at (-20, 30).
    parent->localPosition = {100, 50, 0};
    parent->localRotation = 30;
  });
  Utils::SetText(button, "OK");
  EXPECT_EQ(world.TextOf("Button"), "OK");
  Utils::SetText(bare, "ignored");  // no labelled first child: nothing happens
  Utils::SetText(nullptr, "ignored");

  const Core::Util::Prefab chip = [](platform::Node* under) {
    platform::Node* n = under->AddChild("Chip");
    // A turn other than 0 makes it visible that Instantiate resets the copy's local rotation.
    n->localRotation = 45;
    return n;
  };
  platform::Node* copy = Utils::Instantiate(chip, parent, -20, 30);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_NEAR(copy->position().x, -20, 1e-3);
  EXPECT_NEAR(copy->position().y, 30, 1e-3);
  EXPECT_EQ(copy->localRotation, 0);

  // With even chances, 500 draws practically never miss one of six values. Comparing whole sets
  // also catches a 0 or a 7, so both bounds are included and nothing lies outside them.
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Utils::Random(1, 6));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// A one-shot HTTP server on the loopback interface that answers with `reply`.
class LocalServer {
 public:
  explicit LocalServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The address was bound with port 0, which lets the system pick a free port; it is read back
    // here for Url.
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(fd_, 1);
    // The socket already listens, so a client that connects before the thread reaches accept waits
    // in the queue. The thread uses this object's members, so the destructor must join it.
    thread_ = std::thread([this] {
      const int client = ::accept(fd_, nullptr, nullptr);
      // Reached when the destructor shuts the socket down before a client has come.
      if (client < 0) return;
      // The request is read though its content is ignored, since closing a socket with unread data
      // can reset the connection and lose the reply. MSG_NOSIGNAL keeps a client that has already
      // left from ending the process with SIGPIPE.
      char buffer[1024];
      (void)::recv(client, buffer, sizeof buffer, 0);
      (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      ::close(client);
    });
  }
  ~LocalServer() {
    ::shutdown(fd_, SHUT_RDWR);
    // The shutdown above wakes a thread still waiting in accept; without it this join could hang.
    // The descriptor is closed last, so its number cannot be reused while the thread still holds
    // it.
    thread_.join();
    ::close(fd_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }

 private:
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class UtilsConnection : public ::testing::Test {
 protected:
  // The probe's address is part of the run, so each test has one of its own.
  TestWorld world;
};

TEST_F(UtilsConnection, SuccessAndRedirectCountAsOnline) {
  for (const char* status : {"HTTP/1.1 200 OK", "HTTP/1.0 302 Found"}) {
    // A server answers one connection, so each status gets its own. The 302 names no target, so
    // the status alone has to count as online.
    LocalServer server(std::string(status) + "\r\nContent-Length: 0\r\n\r\n");
    Utils::connection().url = server.Url();
    EXPECT_TRUE(Utils::IsConnection()) << status;
  }
}

TEST_F(UtilsConnection, ErrorsAndUnreachablePagesCountAsOffline) {
  {
    LocalServer server("HTTP/1.1 404 Not Found\r\n\r\n");
    Utils::connection().url = server.Url();
    EXPECT_FALSE(Utils::IsConnection());
  }
  {
    LocalServer server("garbage");
    Utils::connection().url = server.Url();
    EXPECT_FALSE(Utils::IsConnection());
  }
  std::string closedPort;
  {
    // No client ever connects to this server. It lives just long enough to obtain a port that
    // nothing listens on once the block ends.
    LocalServer server("");
    closedPort = server.Url();
  }
  Utils::connection().url = closedPort;
  EXPECT_FALSE(Utils::IsConnection());
  Utils::connection().url = "https://example.com/";  // only plain HTTP is spoken
  EXPECT_FALSE(Utils::IsConnection());
  // The host between the second and third slash is empty.
  Utils::connection().url = "http:///nohost";
  EXPECT_FALSE(Utils::IsConnection());
}

}  // namespace
