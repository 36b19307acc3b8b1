<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додај плејлисту</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Размера слике</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудио запис</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Ауто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Аутоматски ажурирај Уживо, Филмове и Серије након 2 дана</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Аутоматски ажурирај Уживо, Филмове и Серије сваког дана</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Аутоматски ажурирај Уживо, Филмове и Серије сваки пут</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Аутоматски</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Не можете да обришете демо плејлисту.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Не можете да измените демо плејлисту.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Глумци</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>ТВ архива</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Промени језик</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потврди лозинку</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Повежи</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Тренутна лозинка се не поклапа</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Унесите тренутну лозинку</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Обриши плејлисту</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Притисните Да за брисање плејлисте или Не за отказивање.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Кључ уређаја</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Укључи титлове</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Унесите M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>ТВ водич</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗЛАЗ</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Притисните Да за излазак из апликације или Не за отказивање.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Омиљено</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Пронађи филм</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>Цео водич</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Сакриј категорије уживо</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Сакриј категорије серија</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовни формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовни формат</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>Унесите адресу која почиње са http:// или https://</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Последње додати филмови</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Последње додате серије</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Трајање</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортирање канала уживо</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат преноса уживо</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ТВ уживо</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филмови</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>Унесите своје име</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова лозинка</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Унесите нову лозинку</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>Нема архивираних емисија за приказ.</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нема аудио записа или још нису учитани</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>Није могуће учитати канале из ове листе.</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>Нема информација</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нема титлова или још нису учитани</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player је општи медија плејер и не садржи никакав садржај нити плејлисте.</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player не продаје плејлисте ни претплате</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отвори веб-сајт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Поређај по датуму додавања</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Поређај по броју</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Поређај по оцени</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Промена родитељске лозинке није успела</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родитељски надзор</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Родитељска лозинка је успешно промењена.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Потврдите нову лозинку</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Лозинке се не поклапају</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>ПИН може да садржи највише 4 цифре</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Доле лево</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Доле десно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положај PIP-а</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе лево</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе десно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пусти</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Притисните ДА за излазак из репродукције или НЕ за отказивање.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Плејлиста</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Датум истека плејлисте</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назив плејлисте</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Оцена</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно гледано</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Уклони из омиљених</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Наставити репродукцију од последње позиције?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Настави гледање</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Претрага категорија</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезона</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изаберите боју позадине</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изаберите боју титлова</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серије</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>Ово је била последња епизода серије.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Поређај A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Поређај Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зауставити репродукцију?</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>Промена није могла да се сачува.</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Измени плејлисту</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Позадина титлова</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Боја титлова</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Величина титлова</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Запис титлова</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Подешавања титлова</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времена</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Да бисте додали плејлисте или управљали њима, користите следеће податке на веб-сајту</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Данас</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трејлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Ажурирај сада</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледај сезону</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
