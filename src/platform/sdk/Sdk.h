// sdk: the phone services the game talks to (advertising networks, game services, notifications,
// sharing, links). Each is an interface here with the provider this desktop build ships, chosen at
// start-up; game code sees only the interface, so a phone build adds providers and changes nothing
// else. Providers deliver their results on the main thread, in the frame loop.
#pragma once
