#pragma once

namespace Engine::Physics {

/// The real time that this world's simulation steps have taken so far, without the callbacks that they raise.
double SecondsSpent();

}
