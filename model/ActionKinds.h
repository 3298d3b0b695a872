#pragma once

// The kind word of an action log entry: task, modify or do. The log tests
// the task kind first, then the modify kind; every other action type is a
// "do". Both take the action type number.

// The waits (18 to 21) and the seeks, circulate, apply, follow and exit
// actions (30 to 40).
constexpr bool IsTaskActionType(int type) { return (type >= 18 && type <= 21) || (type >= 30 && type <= 40); }

// Tokens, colours, avatars, networks and the two clearing actions (7 to 16).
constexpr bool IsModifyActionType(int type) { return type >= 7 && type <= 16; }
