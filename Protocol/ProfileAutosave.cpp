#include "Protocol/ProfileAutosave.h"

#include "Protocol/LoginResult.h"

namespace Brivane::Protocol {

// Before the start-up screen has loaded the profile, the fields are empty: saving them would
// overwrite the stored player, so only a loaded profile is saved.
void ProfileAutosave::OnApplicationPause(bool paused) {
  if (paused) LoginResult::SaveIfLoaded(0);
}

void ProfileAutosave::OnApplicationQuit() { LoginResult::SaveIfLoaded(0); }

}  // namespace Brivane::Protocol
