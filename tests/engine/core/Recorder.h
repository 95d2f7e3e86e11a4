/*
 * Appends an entry to a journal owned by the test at each life-cycle call; components sharing one
 * journal show their order relative to each other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace yuki::test {

// Writes "<tag>:<step>" for each life-cycle step into a shared journal.
class Recorder : public ComponentOf<Recorder> {
  public:
    // Only the address is kept, so the journal must outlive the component, including its
    // OnDestroy.
    Recorder(std::vector<std::string>& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}
    GameObject* peer = nullptr;

    // Marks the copy's entries: "slot" becomes "slot'".
    void OnCloned(const CloneMap& map) override {
        peer = map.Remap(peer);
        _tag += "'";
    }

  protected:
    void Awake() override { _Write("Awake"); }
    void OnEnable() override { _Write("OnEnable"); }
    void Start() override { _Write("Start"); }
    void Update() override { _Write("Update"); }
    void OnDisable() override { _Write("OnDisable"); }
    void OnDestroy() override { _Write("OnDestroy"); }

  private:
    void _Write(const char* step) { _journal->push_back(_tag + ":" + step); }
    std::vector<std::string>* _journal;
    std::string _tag;
};

}  // namespace yuki::test
