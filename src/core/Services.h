#pragma once

class Analytics;
class Device;
struct EditState;
class Settings;
class Shell;
class Stage;

/// The shared objects that a whole screen needs nearly all of. Its parts are handed only those that they use.
struct Services {
    Shell& shell;
    Stage& stage;
    Device& device;
    Settings& settings;
    Analytics& analytics;
    EditState& editState;
};
