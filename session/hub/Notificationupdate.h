#pragma once
// A broker message asking the notification planner to plan the local notifications again; the
// main menu's notification switch publishes it.
struct Notificationupdate {};
