#pragma once

namespace zuv::SaveDataManager {

/// Empties the store's memory, so that a second engine in one process inherits nothing from the first. The edition
/// stays, and so does whatever the start-up load sets in any case.
void forget_state();

} // namespace zuv::SaveDataManager
