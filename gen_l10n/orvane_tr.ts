<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>En Boy Oranı</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ses Parçası</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Canlı, Film ve Dizileri 2 günde bir otomatik güncelle</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Canlı, Film ve Dizileri her gün otomatik güncelle</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Canlı, Film ve Dizileri her açılışta otomatik güncelle</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Demo oynatma listesini silemezsiniz.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Demo oynatma listesini düzenleyemezsiniz.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Oyuncular</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tekrar İzle</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Dili Değiştir</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Şifreyi Onayla</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Mevcut şifre yanlış</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Lütfen mevcut şifrenizi girin</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Oynatma Listesini Sil</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Oynatma listesini silmek için Evet'e, iptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Cihaz Anahtarı</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Altyazıyı Etkinleştir</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>M3U Bağlantısı Girin</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Uygulamadan çıkmak için Evet'e, iptal etmek için Hayır'a tıklayın.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoriler</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Film Bul</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>Tam rehber</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Canlı Kategorilerini Gizle</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Dizi Kategorilerini Gizle</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 saat biçimi</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>http:// veya https:// ile başlayan bir adres girin</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Son Eklenen Filmler</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Son Eklenen Diziler</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Canlı Kanal Sıralaması</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Canlı Yayın Biçimi</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Mac Adresi</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>Lütfen adınızı girin</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Yeni Şifre</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Lütfen yeni bir şifre girin</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>Gösterilecek arşivlenmiş program yok.</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Ses parçası yok veya henüz yüklenmedi</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>Bu oynatma listesinden kanal yüklenemedi.</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>Bilgi yok</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Altyazı yok veya henüz yüklenmedi</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player genel amaçlı bir medya oynatıcıdır ve herhangi bir içerik veya oynatma listesi içermez.</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player oynatma listesi veya abonelik satmaz</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Web Sitesini Aç</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Eklenme tarihine göre sırala</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Numaraya göre sırala</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Puana göre sırala</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Ebeveyn hesabı şifresi değiştirilemedi</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Ebeveyn Denetimi</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Ebeveyn şifresi başarıyla değiştirildi.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Lütfen yeni şifreyi onaylayın</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>PIN en fazla 4 rakamdan oluşabilir</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Sol Alt</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Sağ Alt</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP Konumu</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Sol Üst</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Sağ Üst</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Oynatma Hızı</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Oynatmadan çıkmak için EVET'e, iptal etmek için HAYIR'a tıklayın.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Oynatma Listesi Bitiş Tarihi</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Oynatma Listesi Adı</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Son İzlenenler</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Devam Et</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Kaldığınız yerden devam edilsin mi?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>İzlemeye Devam Et</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Kategori Ara</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Arka Plan Rengini Seç</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Altyazı Rengini Seç</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>Bu, dizinin son bölümüydü.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>A-Z sırala</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Z-A sırala</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Oynatma durdurulsun mu?</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>Değişiklik kaydedilemedi.</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Altyazı Arka Planı</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Altyazı Rengi</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Altyazı Boyutu</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Altyazı Parçası</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Altyazı Ayarları</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Saat Biçimi</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Oynatma listelerini eklemek/yönetmek için web sitesinde aşağıdaki bilgileri kullanın</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Sezonu İzle</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
</context>
</TS>
