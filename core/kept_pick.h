#pragma once

namespace tallimer {

// Where a picker's choice goes when its list is read again from a file another program
// changed: it stays at `index` when the item there is still the one chosen, moves to the first
// item that is (rows may have come or gone before it), and falls back to the first item when
// the chosen one is gone. `isChosen(i)` says whether item i of the new list, `count` long, is
// the one chosen.
template <typename IsChosen>
int keptPick(int index, int count, IsChosen isChosen) {
    if (index >= 0 && index < count && isChosen(index)) {
        return index;
    }
    for (int item = 0; item < count; ++item) {
        if (isChosen(item)) {
            return item;
        }
    }
    return 0;
}

}  // namespace tallimer
