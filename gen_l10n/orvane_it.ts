<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Formato immagine</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Aggiorna automaticamente Live, Film e Serie dopo 2 giorni</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Aggiorna automaticamente Live, Film e Serie ogni giorno</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Aggiorna automaticamente Live, Film e Serie ogni volta</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Non puoi eliminare la playlist demo.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Non puoi modificare la playlist demo.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Replay TV</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La password attuale non corrisponde</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Premi Sì per eliminare la playlist. Premi No per annullare.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chiave dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Attiva sottotitoli</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Inserisci M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Premi Sì per uscire dall'app. Premi No per annullare.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Cerca film</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>Guida completa</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Nascondi categorie Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Nascondi categorie serie</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato 24 ore</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>Inserisci un indirizzo che inizi con http:// o https://</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Film aggiunti di recente</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Serie aggiunte di recente</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordinamento canali live</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Formato stream live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Inserisci una nuova password</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>Nessun programma archiviato da mostrare.</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Nessuna traccia audio o non ancora caricata</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>Impossibile caricare canali da questa playlist.</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>Nessuna informazione</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Nessun sottotitolo o non ancora caricato</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player è un lettore multimediale generico e non include alcun contenuto né playlist.</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player non vende playlist né abbonamenti</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Apri sito web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordina per numero</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordina per valutazione</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Impossibile modificare la password genitori</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controllo genitori</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Password genitori modificata correttamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>Il PIN può contenere al massimo 4 cifre</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posizione PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Premi SÌ per uscire dalla riproduzione. Premi NO per annullare.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data di scadenza playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome playlist</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Visti di recente</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Riprendere la riproduzione dall'ultima posizione?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Cerca categoria</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Stagione</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Seleziona colore di sfondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Seleziona colore sottotitoli</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>Questo era l'ultimo episodio della serie.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordina A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordina Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Interrompere la riproduzione?</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>Impossibile salvare la modifica.</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Sfondo sottotitoli</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Colore sottotitoli</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Dimensione sottotitoli</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Traccia sottotitoli</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Impostazioni sottotitoli</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Per aggiungere/gestire le playlist, usa i seguenti dati sul sito web</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Guarda stagione</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
</TS>
