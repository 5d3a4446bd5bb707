#pragma once

#include "support/InProcessGame.h"
#include "support/Party.h"

namespace Halvesk {

/// The host, in this process, opens a wave match of `map` as its master, and a guest in a process of his own, whose top
/// slot holds the fire arrow, joins it. Once both play, the field is cleared; `guest` is set once he has launched.
void HostWithFireArcher(InProcessGame& host, Party& party, const std::string& map, const std::string& group,
                        DriverProcess*& guest);

/// The host, in a process of his own, has opened a wave match; `guest`, in this process, joins his room by its name as
/// Marian, and once both stand on the first platform the host starts the match. Both then stand still.
void JoinAsMarian(InProcessGame& guest, Party& party, DriverProcess& host);

} // namespace Halvesk
