#pragma once

#include "popups/purchases/purchase_types.h"
#include "state/store/currencies.h"
#include "ui/popups/close_actions.h"

/// What carrying out a purchase, the way to the shop, the balance check and the analytics report share.
namespace zuv::POP_UP_generic::purchase_steps {

using Code = PurchaseType;

struct Purchase {
    Code code;
    int index;
    int cost;
    Currency currency;
};

/// What the player holds of `currency`, a `Currency` as a number.
int balance(int currency);
void close_confirmation(CloseAction action);
/// Leaves whatever is open for the shop page, once the pop-ups in the way have closed.
void navigate_to_shop(const Purchase& purchase);
/// Tells the analytics what was bought.
void report(const Purchase& purchase);

} // namespace zuv::POP_UP_generic::purchase_steps
