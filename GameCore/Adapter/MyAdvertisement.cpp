#include "GameCore/Adapter/MyAdvertisement.h"

namespace Core::Adapter {

void MyAdvertisement::ShowFullWhenExit() {
  // No advert network is wired in yet, so there is nothing to show.
}

}  // namespace Core::Adapter
