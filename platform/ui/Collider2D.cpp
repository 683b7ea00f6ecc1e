/*
 * Runs a copy of the contact listeners, so one of them may change onContactBegin meanwhile.
 */
#include "platform/ui/Collider2D.h"

namespace platform {

void Collider2D::NotifyContact(const std::string& otherName) {
  auto listeners = onContactBegin;
  for (auto& l : listeners) l(otherName);
}

}  // namespace platform
