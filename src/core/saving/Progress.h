// One record saved as JSON under one name. Every read loads it afresh, so copies never disagree.
#pragma once

#include <string>

#include "core/saving/JsonConverter.h"
#include "core/saving/SystemProgressSaver.h"
#include "core/time/CoolDownHandler.h"
#include "core/util/GeneralExtensions.h"

namespace torvik {

template <class T>
class Progress {
public:
    explicit Progress(std::string key = {}) : key_(std::move(key)) {}
    virtual ~Progress() = default;

    void SetKey(std::string saveKey) { key_ = std::move(saveKey); }

    // A fresh record when none is saved.
    T data() {
        Load();
        return loadedData_;
    }
    void UpdateData(T value) {
        loadedData_ = std::move(value);
        Save();
    }

    virtual void Save() { SystemProgressSaver::SaveData(key_, JsonConverter::ToJson(loadedData_)); }
    virtual void Load() {
        const std::string text = SystemProgressSaver::LoadData(key_);
        loadedData_ = GeneralExtensions::ContainsData(text) ? JsonConverter::FromJson<T>(text) : T{};
    }

protected:
    T loadedData_{};

private:
    std::string key_;
};

// A record that lives for one cooldown from its first save, and then reads as fresh again.
template <class T>
class ExpirableProgress final : public Progress<T> {
public:
    ExpirableProgress(std::string key, CoolDownModel coolDownConfig)
        : Progress<T>(std::move(key)), coolDownConfig_(std::move(coolDownConfig)) {}

    const CoolDownModel& coolDownConfig() const { return coolDownConfig_; }

    void Save() override {
        Progress<T>::Save();
        CoolDownHandler::UseItem(coolDownConfig_);
    }
    void Load() override {
        if (CoolDownHandler::CheckCoolDownEnd(coolDownConfig_)) {
            this->loadedData_ = T{};
        } else {
            Progress<T>::Load();
        }
    }

private:
    CoolDownModel coolDownConfig_;
};

}  // namespace torvik
