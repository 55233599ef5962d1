// LocalNotifications: the reminders the game asks the device to show later. A desktop has no
// background process to show them, so each one is written to the log and kept in the saved progress,
// where a phone build's notification service (or a test) finds it. Its one rule: an id is never
// given out twice on one device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop {

class LocalNotifications {
public:
    static constexpr std::string_view PendingKey = "Notifications";  // text: one line per notification
    static constexpr std::string_view LastIdKey = "NotificationId";  // int: the last id given out

    struct Notification {
        int id = 0;
        std::string title;
        std::string message;
        std::string firstAt;           // the local time of the first showing, "2024-02-29 18:30:00"
        std::int64_t repeatEvery = 0;  // seconds; 0 shows it once
    };

    static int NewId();
    static void CancelAll();
    // Asks for a notification delay seconds from now (the device's clock), then every repeatEvery.
    static void Schedule(int id, std::string_view title, std::string_view message, std::int64_t delay,
                         std::int64_t repeatEvery);
    static std::vector<Notification> Pending();
};

}  // namespace lanehop
