#pragma once

namespace yuki {

// The one-per-session record of a manager. The first object created keeps the
// record; the record is cleared when that object goes, so each scene load and
// each test starts without a stale manager.
template <class T>
class SingleInstance {
public:
    static T* instance;

protected:
    SingleInstance() { _Record(); }
    SingleInstance(const SingleInstance&) { _Record(); }
    SingleInstance& operator=(const SingleInstance&) { return *this; }
    ~SingleInstance() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

private:
    void _Record() {
        if (instance == nullptr) instance = static_cast<T*>(this);
    }
};

template <class T>
T* SingleInstance<T>::instance = nullptr;

}  // namespace yuki
