#pragma once

/// The close rules that need nothing beyond the toolkit. Features add the rules of their own types.
namespace zuv::POP_UP_generic {

void fill_standard_close_rules();

} // namespace zuv::POP_UP_generic
