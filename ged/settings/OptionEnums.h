#pragma once

// Choices shared by several settings records. Each value is the position of
// its entry in the combo box that offers it, which is what the store keeps.
// Scoped, since several of them name a value NONE.

// What follows an individual's name.
enum class ELifeSpanStyle
{
    NONE = 0,
    CONCISE = 1,   // 1820-1890
    FULL = 2,      // b. <date> d. <date>
    BIRTHYEAR = 3,
    DEATHYEAR = 4,
};

// How footnotes are numbered.
enum class ENumbering
{
    ARABIC = 0,
    ROMANLOWER = 1,
    ROMANUPPER = 2,
    ALPHABETICLOWER = 3,
    ALPHABETICUPPER = 4,
};

// Where the references of one kind appear.
enum class ERefsDisplayMode
{
    NOTSHOWN = 0,
    SHOWEMBEDDED = 1,
    SHOWASFOOTNOTES = 2,
};
