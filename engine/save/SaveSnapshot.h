#pragma once

#include <string>
#include <string_view>

#include "engine/save/SaveStore.h"

namespace yuki {

// Every value of a store written out as one JSON text, and written back: the browser keeps the last
// commit's whole save this way in a journal that a reload cannot cut short. The text is a list of
// [key, type, value] in the store's key order, each value as the store's own JSON text, so floats come
// back bit for bit.
class SaveSnapshot {
  public:
    // Keys whose value no longer reads are left out, as a load would find them missing.
    static std::string Take(const SaveStore& store);
    // Makes the store hold exactly the snapshot's values: its other keys deleted, the snapshot's saved.
    // False, with a log line and the store left as it was, when the text is not a snapshot.
    static bool Restore(SaveStore& store, std::string_view snapshot);
};

}  // namespace yuki
