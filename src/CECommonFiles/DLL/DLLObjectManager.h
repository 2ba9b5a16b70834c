#pragma once

#include "CECommonFiles/DLL/DLLObject.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Debug.h"

#include <concepts>
#include <map>
#include <memory>
#include <new>

/// Owns a library's objects by id. It takes no lock: create and destroy from one thread.
template <std::derived_from<IDLLObject> Object>
class DLLObjectManager {
public:
    static constexpr int kIdCount = 32768;

    /// An unused id, while there is one. Starting from the tick makes it unlikely that a stale id names a
    /// new object.
    int GenerateDLLObjectId() const {
        int id = static_cast<int>(platform::TickCount() % kIdCount);
        for (int tried = 1; tried < kIdCount && FindDLLObject(id) != nullptr; ++tried)
            id = (id + 1) % kIdCount;
        return id;
    }

    /// Null when the id is taken or memory has run out.
    Object* CreateDLLObject(int id) {
        if (m_objects.contains(id))
            return nullptr;
        try {
            auto object = std::make_unique<Object>();
            platform::Trace(u"%s : DLL object for ID [%d] is created.\r\n", kZone, id);
            return m_objects.emplace(id, std::move(object)).first->second.get();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    bool DestroyDLLObject(int id) {
        if (m_objects.erase(id) == 0) {
            platform::Trace(u"%s : Could not find the object for ID [%d].\r\n", kZone, id);
            return false;
        }
        platform::Trace(u"%s : The object for ID [%d] is destroyed.\r\n", kZone, id);
        return true;
    }

    Object* FindDLLObject(int id) const {
        const auto found = m_objects.find(id);
        return found != m_objects.end() ? found->second.get() : nullptr;
    }

private:
    static constexpr const char16_t* kZone = u"DLL_OBJ_MGR";

    std::map<int, std::unique_ptr<Object>> m_objects;
};
