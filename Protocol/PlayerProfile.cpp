/*
 * Runs the start-up profile step for player 0 through LoginResult.
 */
#include "Protocol/PlayerProfile.h"

#include "Protocol/LoginResult.h"

namespace Brivane::Protocol {

bool PlayerProfile::CreateIfMissing() { return LoginResult::LoadOrCreate(0); }

}  // namespace Brivane::Protocol
