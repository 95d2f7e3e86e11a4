#pragma once

namespace yuki {

// The one-per-session record of a manager. The first object created keeps the
// record; the record is cleared when that object goes, so each scene load and
// each test starts without a stale manager.
template <class T>
class SingleInstance {
  public:
    // The recorded manager, or nullptr. Cast on use, because the record is
    // taken while T itself is still being constructed.
    static T* instance() { return _recorded ? static_cast<T*>(_recorded) : nullptr; }

  protected:
    SingleInstance() { record(); }
    SingleInstance(const SingleInstance&) { record(); }
    SingleInstance& operator=(const SingleInstance&) { return *this; }
    ~SingleInstance() {
        if (_recorded == this) _recorded = nullptr;
    }

  private:
    void record() {
        if (_recorded == nullptr) _recorded = this;
    }
    static inline SingleInstance* _recorded = nullptr;
};

}  // namespace yuki
