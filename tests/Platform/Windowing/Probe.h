#pragma once

#include "Platform/Core/ManualClock.h"
#include "Platform/Windowing/Dialog.h"
#include "Platform/Windowing/MemoryBackend.h"
#include "Platform/Windowing/MessageLoop.h"

#include <gmock/gmock.h>

namespace platform {

using Log = std::vector<std::string>;

/// A dialog that writes down what happens to it. A test may add a reaction to any entry.
class Probe : public Dialog {
public:
    static constexpr MessageId kSwallowed = 99;

    Probe(Log& log, std::string name = {}, const DialogTemplate& from = {.size = {50, 50}})
        : Dialog(from), m_log(log), m_name(std::move(name)) {}

    std::map<std::string, std::function<void()>> on;
    std::optional<Color> ink; ///< painted in place of the controls
    int paints = 0;

private:
    void Note(const std::string& entry) {
        m_log.push_back(m_name + entry);
        if (on.contains(entry))
            on[entry]();
    }
    static std::string Text(Point point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

    bool OnInitDialog() override {
        if (on.contains("init"))
            on["init"]();
        return true;
    }
    bool PreTranslateMessage(const Message& message) override { return message.id == kSwallowed; }
    std::int32_t OnMessage(const Message& message) override {
        Note("message " + std::to_string(message.id));
        Dialog::OnMessage(message);
        return message.wParam - message.lParam;
    }
    void OnPaint(DrawContext& dc) override {
        ++paints;
        ink ? dc.Fill(ClientRect(), *ink) : Dialog::OnPaint(dc);
    }
    void OnTimer(TimerId id) override { Note("timer " + std::to_string(id)); }
    void OnLButtonDown(Point point) override {
        Note("down " + Text(point));
        Dialog::OnLButtonDown(point);
    }
    void OnCommand(int id) override {
        Note("command " + std::to_string(id));
        Dialog::OnCommand(id);
    }
    void OnDestroy() override { Note("destroy"); }

    Log& m_log;
    std::string m_name;
};

/// The test's thread is the UI thread, so time passes whenever the loop waits. The tick wraps early on.
class WindowingTest : public testing::Test {
protected:
    static constexpr Tick kStart = 0xFFFFFF00;

    ManualClock clock{kStart};
    MemoryBackend backend;
    MessageLoop loop{backend};
    Log log;
};

} // namespace platform
