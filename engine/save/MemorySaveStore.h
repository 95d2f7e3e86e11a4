#pragma once

#include <utility>

#include "engine/save/SaveStore.h"

namespace yuki {

// A save store that lives only as long as the object; for tests. It keeps the same encoded rows as the
// file store, so values are accepted, refused and typed exactly as there.
class MemorySaveStore final : public SaveStore {
  public:
    bool HasKey(std::string_view key) const override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;

  protected:
    bool writeRow(std::string_view key, const Row& row) override;
    std::optional<Row> readRow(std::string_view key) const override;

  private:
    using Entry = std::pair<std::string, Row>;
    std::vector<Entry>::iterator find(std::string_view key);
    std::vector<Entry>::const_iterator find(std::string_view key) const;

    // In first-save order; a handful of keys, so a plain search is enough.
    std::vector<Entry> _entries;
};

}  // namespace yuki
