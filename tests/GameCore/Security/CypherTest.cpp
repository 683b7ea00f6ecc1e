/*
 * Pins the cipher's 62-character alphabet, then encrypts sample text under several keys and
 * decrypts it back, with punctuation expected to keep its place.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Security/Constant.h"
#include "GameCore/Security/Cypher.h"

using Core::Security::Constant;
using Core::Security::Cypher;

namespace {

TEST(Cypher, AlphabetHasEveryDigitAndLetterOnce) {
  std::string sorted(Constant::RESOURCE);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(Cypher, ScramblesLettersAndDigitsAndRoundTrips) {
  const std::string text = "gold0=5000; Player4821 aaaa";
  // With 62 characters in the alphabet, 61 is its last index, while 62, -5 and 1000003 fall
  // outside it and must still round-trip.
  for (int key : {0, 1, 7, 61, 62, -5, 1000003}) {
    const std::string hidden = Cypher::Encrypt(text, key);
    EXPECT_EQ(hidden.size(), text.size());
    EXPECT_EQ(Cypher::Decrypt(hidden, key), text) << key;
    EXPECT_EQ(hidden[5], '=');
    EXPECT_EQ(hidden[10], ';');
  }
  const std::string hidden = Cypher::Encrypt("aaaa", 3);
  EXPECT_NE(hidden[0], hidden[1]) << "repeated characters do not look alike";
  EXPECT_NE(Cypher::Encrypt(text, 3), text);
  EXPECT_NE(Cypher::Decrypt(Cypher::Encrypt(text, 3), 4), text);
}

}  // namespace
