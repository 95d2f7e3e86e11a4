#include "app/ShippedContent.h"

#include "engine/content/AssetFolder.h"
#include "engine/content/PhraseTableFile.h"
#include "engine/font/Font.h"
#include "engine/font/FontLocator.h"
#include "game/foundation/Texts.h"
#include "game/services/AdvertSettings.h"
#include "game/title/Credits.h"
#include "game/title/OmakeNotes.h"
#include "game/ui/ExplainPages.h"

namespace yuki {

GameContent LoadShippedContent() {
    GameContent content = LoadGameContent(AssetFolder::Current().content());
    // Where the shipped texts break between lines, worked out by the build beside the content.
    UsePhraseTable(LoadPhraseTable(AssetFolder::Current().phrases()));
    ShippedTexts();
    ShippedExplainPages();
    ShippedCredits();
    ShippedAdvertSettings();
    ShippedOmakeNotes();
    // Without its fonts the game would run with every button and message blank.
    const auto fontsFolder = AssetFolder::Current().fonts();
    for (const auto& fonts :
         {FontLocator::IpaGothicCandidates(fontsFolder), FontLocator::DejaVuSansCandidates(fontsFolder)}) {
        if (std::string fault = Font::Fault(fonts.front()); !fault.empty())
            throw ContentError(fonts.front() + ": " + fault);
    }
    return content;
}

}  // namespace yuki
