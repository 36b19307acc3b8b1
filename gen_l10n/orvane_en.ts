<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Add Playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Aspect Rate</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Auto-Update Live,Movie, &amp; Series after 2 days</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Auto-Update Live,Movie &amp; Series everyday</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Auto-Update Live,Movie &amp; Series everytime</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>You can't delete demo playlist.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>You can't edit demo playlist.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Catch Up</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Change Language</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Current password does not match</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Please enter your current password</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Delete Playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Click Yes to delete the playlist. Click No to cancel</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Device Key</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Enable Subtitle</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Enter M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>TV Guide</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Click Yes to exit the app. Click No to cancel.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Find Movie</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>Full Guide</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Hide Live Categories</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Hide Series Categories</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 hour format</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 hour format</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>Enter an address that starts with http:// or https://</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Last Added Movies</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Last Added Series</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Live Channel Sort</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Live Stream Format</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Live TV</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Mac Address</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>Please enter your name</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Please enter a new password</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>No archived programs to show.</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No audio tracks or not loading yet</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>No channels could be loaded from this playlist.</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>No information</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No subtitle or not loading yet</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player doesnt sell playlist or subscriptions</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Open Website</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Order by added</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Order by number</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Order by rating</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Failed to change parent account password</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Parental Control</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Parent password is changed successfully.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Please confirm new password</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Password does not match</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>The PIN can only hold up to 4 digits</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Bottom Left</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Bottom Right</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP Position</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Top Left</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Top Right</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Play Speed</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Click YES to exit the play. Click NO to cancel</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Playlist Expiry Date</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlist Name</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Recently Viewed</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remove from Favorite</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Resume playback from last position?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Resume to Watch</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Search Category</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Season</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Select Background Color</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Select Subtitle Color</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>This was the last episode of the series.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Order by A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Order by Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Stop Playback?</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>Your change could not be saved.</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Edit Playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Subtitle Background</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Subtitle Color</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Subtitle Size</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Subtitle Track</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Subtitle Settings</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Time Format</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>To add/manage the playlists, use following values on website</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Watch Season</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>
