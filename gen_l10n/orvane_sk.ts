<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Pridať playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Pomer strán</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Zvuková stopa</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každé 2 dni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály každý deň</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Automaticky aktualizovať živé vysielanie, filmy a seriály pri každom spustení</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Demo playlist nie je možné odstrániť.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Demo playlist nie je možné upraviť.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Obsadenie</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Archív</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potvrdiť heslo</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Aktuálne heslo nie je správne</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Zadajte aktuálne heslo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Odstrániť playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Kliknutím na Áno playlist odstránite. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kľúč zariadenia</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Zapnúť titulky</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Zadať M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>TV program</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>UKONČIŤ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Kliknutím na Áno ukončíte aplikáciu. Kliknutím na Nie akciu zrušíte.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Obľúbené</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Hľadať film</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>Celý program</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Skryť kategórie živého vysielania</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Skryť kategórie seriálov</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-hodinový formát</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-hodinový formát</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>Zadajte adresu, ktorá začína na http:// alebo https://</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Naposledy pridané filmy</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Naposledy pridané seriály</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Zoradenie živých kanálov</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formát živého streamu</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Živé TV</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Mac adresa</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>Zadajte svoje meno</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Zadajte nové heslo</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>Žiadne archivované relácie na zobrazenie.</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Žiadne zvukové stopy alebo sa ešte nenačítali</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>Z tohto playlistu sa nepodarilo načítať žiadne kanály.</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>Žiadne informácie</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Žiadne titulky alebo sa ešte nenačítali</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player je univerzálny prehrávač médií a neobsahuje žiadny obsah ani playlisty.</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player nepredáva playlisty ani predplatné</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Otvoriť webovú stránku</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Zoradiť podľa pridania</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Zoradiť podľa čísla</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Zoradiť podľa hodnotenia</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Heslo rodičovského účtu sa nepodarilo zmeniť</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Rodičovská kontrola</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Rodičovské heslo bolo úspešne zmenené.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Potvrďte nové heslo</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>PIN môže obsahovať najviac 4 číslice</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Poloha PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Kliknutím na ÁNO ukončíte prehrávanie. Kliknutím na NIE akciu zrušíte.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Dátum vypršania playlistu</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Názov playlistu</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Hodnotenie</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Nedávno pozerané</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Znova načítať</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Odstrániť z obľúbených</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Pokračovať v prehrávaní od posledného miesta?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Pokračovať v pozeraní</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Hľadať kategóriu</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Séria</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Vybrať farbu pozadia</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Vybrať farbu titulkov</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Seriály</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>Toto bola posledná epizóda seriálu.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Zoradiť A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Zoradiť Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Zastaviť prehrávanie?</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>Zmenu sa nepodarilo uložiť.</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Upraviť playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Pozadie titulkov</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Farba titulkov</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Veľkosť titulkov</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Stopa titulkov</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Nastavenia titulkov</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formát času</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Na pridanie a správu playlistov použite na webovej stránke nasledujúce údaje</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Pozerať sériu</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
</context>
</TS>
