// The frames that the lists use of their two strips of row icons.
#pragma once

namespace list_icon {
enum Frame { Playing = 2, Unknown = 5, Track = 6, Folder = 10 };
}

namespace phone_icon {
enum Frame {
    None = -1,
    Outgoing = 2,
    Incoming = 6,
    Missed = 10,
    Handset = 14,
    Home = 18,
    Mobile = 22,
    Office = 26,
    Star = 30
};
}
