/*
 * Holds the game's hashing and dice sealing to an independent calculation: SealRule works out
 * digest and dice straight from the hashing library, and DiceSeal must agree with it. The hash is
 * first checked against fixed digests, then many drawn seals are compared and their dice tallied
 * for evenness, and last secrets given as text are accepted or refused. Draws are made inside a
 * TestWorld, whose seed decides the secrets unless the system source is switched on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameCore/Model/LaunchOptions.h"
#include "SealRule.h"
#include "TaiXiu/Fair/DiceSeal.h"
#include "TaiXiu/Fair/Sha256.h"
#include "TaiXiu/Stats/ChiSquare.h"
#include "TaiXiu/Stats/DiceTally.h"
#include "support/TestWorld.h"

namespace {

using SealRule::DiceByTheRule;
using SealRule::HexDigest;
using TaiXiu::Game::DiceSeal;
using TaiXiu::Game::Sha256;

// An empty text passes, because it holds no wrong character, so callers check the length of 64
// separately.
bool LowerHex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Sha256, GivesThePublishedDigests) {
  const struct {
    std::string text, digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sha256::HexOf(c.text), c.digest) << '"' << c.text << '"';
    // The digest is also taken as raw bytes and turned to hex in a second step, so both routes
    // must give the same text.
    const Sha256::Digest bytes = Sha256::Of(c.text);
    EXPECT_EQ(Sha256::Hex(bytes.data(), bytes.size()), c.digest);
  }
}

// Over many seeds and secrets: each secret is 64 hex digits, its seal is SHA-256 of it and its
// dice follow the stated rule; the faces, and the 216 throws of three dice, are as even as fair
// dice make them.
TEST(DiceSeal, SealsAndDiceFollowTheRuleAndTheFacesAreUniform) {
  TaiXiu::Game::DiceTally faces;
  std::array<int64_t, 216> throws{};
  std::set<std::string> secrets;
  constexpr int kSeeds = 40, kDraws = 1000;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    TestWorld world(seed);
    for (int i = 0; i < kDraws; ++i) {
      const DiceSeal seal = DiceSeal::Draw();
      ASSERT_EQ(seal.secret().size(), 64u);
      ASSERT_TRUE(LowerHex(seal.secret())) << seal.secret();
      ASSERT_EQ(seal.seal(), HexDigest(seal.secret())) << seal.secret();
      ASSERT_EQ(seal.ShortSeal(), seal.seal().substr(0, 16));
      const auto dice = seal.Dice();
      ASSERT_EQ(dice, DiceByTheRule(seal.secret())) << seal.secret();
      ASSERT_TRUE(faces.Add(dice[0], dice[1], dice[2]));
      // Numbers the ordered throws 0 to 215, with the dice as base-six digits: 2-5-6 gives 36 * 1
      // + 6 * 4 + 5 = 65.
      ++throws[static_cast<size_t>(36 * (dice[0] - 1) + 6 * (dice[1] - 1) + dice[2] - 1)];
      secrets.insert(seal.secret());
    }
  }
  EXPECT_EQ(secrets.size(), static_cast<size_t>(kSeeds * kDraws)) << "a secret came twice";
  EXPECT_GT(faces.FacePValue(), 0.001) << "chi-square " << faces.FaceChiSquare();
  // 40,000 throws over 216 cells make about 185.2 expected in each, plenty for the chi-square
  // approximation.
  const double expected = static_cast<double>(kSeeds * kDraws) / 216;
  double figure = 0;
  for (int64_t n : throws)
    figure += (static_cast<double>(n) - expected) * (n - expected) / expected;
  // The 216 counts must add up to the number of throws, which leaves 215 degrees of freedom. Fair
  // dice fall below 0.001 in about one sample in a thousand.
  EXPECT_GT(TaiXiu::Game::ChiSquare::Survival(figure, 215), 0.001) << "chi-square " << figure;
}

// A seeded run draws the same secrets again; a run without a seed takes them from the system, so
// the seed tells nothing about them.
TEST(DiceSeal, SecretsFollowTheSeedUnlessTheyComeFromTheSystem) {
  auto draw = [](uint64_t seed, bool fromSystem) {
    TestWorld world(seed);
    // Set on both paths, so the choice made by an earlier call cannot carry over into this one.
    Core::Model::LaunchOptions::secretsFromSystem() = fromSystem;
    std::vector<std::string> secrets;
    for (int i = 0; i < 5; ++i) secrets.push_back(DiceSeal::Draw().secret());
    return secrets;
  };
  EXPECT_EQ(draw(7, false), draw(7, false));
  EXPECT_NE(draw(7, false), draw(8, false));
  const auto system = draw(7, true);
  EXPECT_NE(system, draw(7, true));
  EXPECT_NE(system, draw(7, false));
  for (const std::string& secret : system) {
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_TRUE(LowerHex(secret)) << secret;
  }
}

TEST(DiceSeal, ASecretGivenAsTextMustBe64LowerCaseHexDigits) {
  const std::string good(64, 'a');
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {good, true},
      {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", true},
      {"", false},
      {good.substr(1), false},
      {good + "0", false},
      {std::string(63, 'a') + "A", false},
      {std::string(63, 'a') + "g", false},
      {std::string(63, 'a') + " ", false},
  };
  for (const auto& c : cases) {
    const auto seal = DiceSeal::FromSecret(c.text);
    EXPECT_EQ(seal.has_value(), c.accepted) << '"' << c.text << '"';
    // A refused text leaves the optional empty, so there is no seal to compare.
    if (!seal) continue;
    EXPECT_EQ(seal->seal(), HexDigest(c.text));
    EXPECT_EQ(seal->Dice(), DiceByTheRule(c.text));
  }
}

}  // namespace
