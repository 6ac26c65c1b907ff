// The game's executable: runs whichever Game.dll lies beside it.
public static class Launcher
{
    public static void Main()
    {
        Game.Run();
    }
}
