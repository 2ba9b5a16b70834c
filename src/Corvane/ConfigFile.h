#pragma once

/// The settings, kept beside the program as four lines of one number each.
class CConfigFile {
public:
    static constexpr int kDefaultAutoHideIndex = 1;

    virtual ~CConfigFile() = default;

    /// A missing line leaves its value as it is. A missing file is created, and the result is false.
    bool Load();
    /// True when the file holds the new values; false when it is as it was.
    bool Save() const;

    int GetAutoHideIndex() const { return m_nAutoHideIndex; }
    void SetAutoHideIndex(int index) { m_nAutoHideIndex = index; }
    bool GetBarAtTop() const { return m_bBarAtTop; }
    void SetBarAtTop(int atTop) { m_bBarAtTop = atTop == 1; }

private:
    int m_nAutoHideIndex = kDefaultAutoHideIndex;
    bool m_bBarAtTop = false;
    // Not used, but written back as they were read.
    int m_nValue3 = 0;
    int m_nValue4 = 0;
};
