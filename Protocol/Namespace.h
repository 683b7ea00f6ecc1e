#pragma once

namespace Brivane::Protocol {}

// Table and lobby code outside Brivane names the profile classes as Protocol::...
namespace Protocol = Brivane::Protocol;
