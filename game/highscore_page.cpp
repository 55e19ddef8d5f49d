// The highscore page: the first ten scores on a dark panel over scrolling tiles, one row in yellow.

#include "frame.h"
#include "screens.h"

const int ShownScores = 10;
const int PageFadeStep = 12;           // alpha per frame, in and out
const unsigned int RowTextSize = 40;
const float RankX = 220;               // pixels; both columns are left-aligned
const float ScoreX = 300;
const float FirstRowY = 40;
const float RowPitch = 40;

// Everything the page draws, built once when it opens.
struct ScoreTable {
    sf::RectangleShape panel;            // dark panel behind the rows
    sf::Text rankTexts[ShownScores];     // "1" .. "10"
    sf::Text scoreTexts[ShownScores];    // the list's first ten values, in list order
};

// One row's text in the page's font.
static void SetRowText(sf::Text& text, const sf::Font& font, const std::string& string, float x, float y)
{
    text.setFont(font);
    text.setString(string);
    text.setCharacterSize(RowTextSize);
    text.setPosition(x, y);
}

// Builds the panel and the rows from the list's first ten values; row `highlight` turns yellow.
// A row past the end of a shorter list shows its rank alone.
static void BuildScoreTable(ScoreTable& table, const sf::Font& font, const ScoreList& scores, int highlight)
{
    table.panel.setSize(sf::Vector2f(280, 440));
    table.panel.setPosition(180, 20);
    table.panel.setOutlineThickness(0);
    table.panel.setFillColor(sf::Color(0, 0, 0, 153));

    ScoreList::const_iterator value = scores.begin();
    for (int i = 0; i < ShownScores; i++) {
        float y = FirstRowY + RowPitch * i;
        SetRowText(table.rankTexts[i], font, IntToString(i + 1), RankX, y);
        std::string score;
        if (value != scores.end())
            score = IntToString(*value++);
        SetRowText(table.scoreTexts[i], font, score, ScoreX, y);
        if (i == highlight) {
            table.rankTexts[i].setFillColor(sf::Color::Yellow);
            table.scoreTexts[i].setFillColor(sf::Color::Yellow);
        }
    }
}

// Draws the panel and the rows, rank before score.
static void DrawScoreTable(sf::RenderTarget& target, const ScoreTable& table)
{
    target.draw(table.panel);
    for (int i = 0; i < ShownScores; i++) {
        target.draw(table.rankTexts[i]);
        target.draw(table.scoreTexts[i]);
    }
}

// Shows the table until a confirm key, pressed after all three were up, has faded it out.
// False when the window was closed; true at once, showing nothing, when the tile picture fails to load.
bool HighscorePage(sf::RenderWindow& window, sf::Font font, ScoreList& scores, int highlight)
{
    sf::Texture tileImage;
    if (!tileImage.loadFromFile("Graphics/panBG.png"))
        return true;
    sf::Sprite tiles[TileCount];
    BuildTiles(tiles, tileImage);
    BuildFadeShape(sf::Color::Black);
    ScoreTable table;
    BuildScoreTable(table, font, scores, highlight);

    // No clock reset here: the first frame's scroll also covers the time since the previous screen.
    bool keyHeld = true;
    bool leaving = false;
    int fadeAlpha = 252;
    for (;;) {
        if (!NextFrame(window))
            return false;

        ScrollBackground(tiles, TakeFrameTime());
        if (ConfirmCounts(window, keyHeld))
            leaving = true;
        DrawTiles(window, tiles);
        DrawScoreTable(window, table);
        if (FadeOverlay(window, fadeAlpha, leaving, PageFadeStep, PageFadeStep))
            return true;
        PresentFrame(window);
        window.clear(OpaqueBlack);
    }
}
